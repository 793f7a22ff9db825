#include "engine/json/Json.h"

#include <nlohmann/json.hpp>

#include <iterator>

namespace qb {
namespace {

// The values of the containers that are still open, one after the other, whose room a thread keeps from one text to
// the next. Each container is made in one piece of its own size when it closes.
struct OpenValues {
    struct Level {
        bool isObject;
        size_t start; // of its values in `items` or `members`
    };
    std::vector<Level> levels;
    std::vector<Json> items;
    std::vector<Json::Member> members;

    void Clear()
    {
        levels.clear();
        items.clear();
        members.clear();
    }
};

// Builds a Json from the events of the library's parser, which fixes the names of these functions.
class TreeBuilder {
public:
    explicit TreeBuilder(OpenValues& open) : open(open) { open.Clear(); }

    Json root;

    bool null() { return Add(nullptr); }
    bool boolean(bool flag) { return Add(flag); }
    bool number_integer(int64_t number) { return Add(number); }
    bool number_float(double number, const std::string&) { return Add(number); }
    bool string(std::string& text) { return Add(std::move(text)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(size_t) { return Open(true); }
    bool start_array(size_t) { return Open(false); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool number_unsigned(uint64_t number)
    {
        return std::in_range<int64_t>(number) ? Add(number) : Add(static_cast<double>(number));
    }

    bool key(std::string& name)
    {
        open.members.emplace_back(std::move(name), nullptr);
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
        if (open.levels.empty())
            root = std::move(value);
        else if (open.levels.back().isObject)
            open.members.back().second = std::move(value);
        else
            open.items.push_back(std::move(value));
        return true;
    }

    bool Open(bool isObject)
    {
        if (open.levels.size() == Json::maxDepth)
            throw JsonError("JSON nested too deeply");
        open.levels.push_back({isObject, isObject ? open.members.size() : open.items.size()});
        return true;
    }

    template <class Value>
    static std::vector<Value> TakeFrom(std::vector<Value>& values, size_t start)
    {
        const auto first = values.begin() + static_cast<std::ptrdiff_t>(start);
        std::vector<Value> taken(std::make_move_iterator(first), std::make_move_iterator(values.end()));
        values.erase(first, values.end());
        return taken;
    }

    bool Close()
    {
        const OpenValues::Level level = open.levels.back();
        open.levels.pop_back();
        if (level.isObject)
            return Add(TakeFrom(open.members, level.start));
        return Add(TakeFrom(open.items, level.start));
    }

    OpenValues& open;
};

} // namespace

Json Json::Parse(std::string_view text)
{
    thread_local OpenValues open;
    TreeBuilder builder(open);
    nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    return std::move(builder.root);
}

} // namespace qb
