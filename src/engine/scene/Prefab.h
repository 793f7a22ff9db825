#pragma once

#include "engine/core/ResourcePath.h"
#include "engine/scene/Node.h"

#include <functional>

namespace qb {

// A template from which objects are made: a builder function, usually registered under a resource path. It is cheap to
// copy, and may be empty.
class Prefab {
public:
    using Builder = std::function<Node()>;

    Prefab() = default;
    // One that has no resource path and is handed to its user directly.
    explicit Prefab(Builder builder, std::string path = {});

    // The template at the path or at its ResourceFallback; empty when there is none.
    static Prefab Find(std::string_view path);
    // The same, where a missing one is an error to report.
    static Prefab Load(std::string_view path);
    static std::vector<std::string> AllPaths();

    explicit operator bool() const { return definition != nullptr; }
    bool operator==(const Prefab&) const = default;

    // Throws when it is empty. A nameless result is named after the end of the path.
    Node Build() const;

private:
    struct Definition {
        Builder builder;
        std::string path;
    };

    std::shared_ptr<const Definition> definition;
};

GameObject& Instantiate(const Prefab& prefab, GameObject* parent = nullptr);

// Registers templates as the program starts, from the file that builds them:
//     const PrefabRegistration van("Quellbrook/Prefabs/Van", BuildVan);
//     const PrefabRegistration parcels([] { for (...) PrefabRegistration::Add(path, builder); });
class PrefabRegistration {
public:
    PrefabRegistration(std::string path, Prefab::Builder builder) { Add(std::move(path), std::move(builder)); }
    // A family is registered when the first template is looked up, so it may read other files' constants.
    explicit PrefabRegistration(void (*addFamily)());

    static void Add(std::string path, Prefab::Builder builder);
};

} // namespace qb
