#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace qb {

// The classes derived from `Base` that can be made from a saved name, with `Parameters` for their constructor. A
// class's full name is its namespace, with the dot that ends it, followed by its own name.
// Their owner adds them to Global<ClassRegistry<Base>>(), and Utils::CreateInstance() makes them.
template <class Base, class... Parameters>
class ClassRegistry {
public:
    template <class Derived>
    void Add(std::string_view nameSpace, std::string_view className)
    {
        factories[Key(nameSpace, className)] = [](Parameters... parameters) -> std::unique_ptr<Base> {
            return std::make_unique<Derived>(std::move(parameters)...);
        };
    }

    // Letter case does not matter. Null for an unknown name and when the constructor throws.
    std::unique_ptr<Base> Create(std::string_view nameSpace, std::string_view className, Parameters... parameters) const
    {
        const auto found = factories.find(Key(nameSpace, className));
        try {
            return found == factories.end() ? nullptr : found->second(std::move(parameters)...);
        } catch (const std::exception&) {
            return nullptr;
        }
    }

private:
    static std::string Key(std::string_view nameSpace, std::string_view className)
    {
        std::string key = std::string(nameSpace).append(className);
        for (char& c : key)
            if (c >= 'A' && c <= 'Z')
                c += 'a' - 'A';
        return key;
    }

    std::map<std::string, std::unique_ptr<Base> (*)(Parameters...)> factories;
};

} // namespace qb
