#include "engine/json/Json.h"

#include <nlohmann/json.hpp>

namespace qb {
namespace {

// Builds a Json from the events of the library's parser, which fixes the names of these functions.
class TreeBuilder {
public:
    Json root;

    bool null() { return Add(nullptr); }
    bool boolean(bool flag) { return Add(flag); }
    bool number_integer(int64_t number) { return Add(number); }
    bool number_float(double number, const std::string&) { return Add(number); }
    bool string(std::string& text) { return Add(std::move(text)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(size_t) { return Open(Json::Object{}); }
    bool start_array(size_t) { return Open(Json::Array{}); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool number_unsigned(uint64_t number)
    {
        return std::in_range<int64_t>(number) ? Add(number) : Add(static_cast<double>(number));
    }

    bool key(std::string& name)
    {
        open.back().AsObject().emplace_back(std::move(name), nullptr);
        return true;
    }

    // The library's own message quotes the text, which may hold a secret.
    bool parse_error(size_t position, const std::string&, const std::exception&)
    {
        throw JsonError("not valid JSON at byte " + std::to_string(position));
    }

private:
    bool Add(Json value)
    {
        if (open.empty())
            root = std::move(value);
        else if (open.back().IsArray())
            open.back().Push(std::move(value));
        else
            open.back().AsObject().back().second = std::move(value);
        return true;
    }

    bool Open(Json container)
    {
        if (open.size() == Json::maxDepth)
            throw JsonError("JSON nested too deeply");
        open.push_back(std::move(container));
        return true;
    }

    bool Close()
    {
        Json container = std::move(open.back());
        open.pop_back();
        return Add(std::move(container));
    }

    std::vector<Json> open;
};

} // namespace

Json Json::Parse(std::string_view text)
{
    TreeBuilder builder;
    nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    return std::move(builder.root);
}

} // namespace qb
