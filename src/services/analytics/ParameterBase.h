#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace qb::analytics {

// A text parameter; left unset, it is sent as null.
using Text = std::optional<std::string>;

// A parameter that means the same in every record, and whose value the game knows at any time.
enum class CommonField { PrestigeId, GenId, MaxGenId, SceneName, ResourceId };

// The base of the event records. The common fields are declared here, once, and are read from the game at the moment
// a record is traced, so that a sender sets only what is its own:
//
//     DataAnalysis::TraceEvent(analytics::AdViewSuccess{.from = "vip"});
//
// A record whose sender must choose such a value declares a field of that name itself, which hides the one here.
struct ParameterBase {
    // The prestige index.
    static constexpr CommonField prestige_id = CommonField::PrestigeId;
    // The last sorting line that is unlocked.
    static constexpr CommonField gen_id = CommonField::GenId;
    // The highest line that was ever unlocked.
    static constexpr CommonField maxgen_id = CommonField::MaxGenId;
    // "MainScene", or "EventScene_" and the round.
    static constexpr CommonField scene_name = CommonField::SceneName;
    // The theme of the current event; -1 without one.
    static constexpr CommonField resource_id = CommonField::ResourceId;
};

// The value of one parameter on its way into the JSON text.
class Parameter {
public:
    using Value = std::variant<std::nullptr_t, bool, int, float, double, std::string>;

    Parameter(bool flag);
    Parameter(int number);
    Parameter(float number);
    Parameter(double number);
    Parameter(const Text& text);
    Parameter(CommonField field);

    // One JSON object; `names` is the comma-separated list of the parameters' keys.
    static std::string ToJson(std::string_view names, std::initializer_list<Parameter> parameters);
    // The same, into the room of `text`.
    static void ToJson(std::string_view names, std::initializer_list<Parameter> parameters, std::string& text);

private:
    Value value;
};

// What the game says just now for a common field.
Parameter::Value CurrentValue(CommonField field);

} // namespace qb::analytics

// Gives a record its event name and lists its parameters, own and common, in the order in which they are sent. The
// dashboards know them by these names, misspellings included.
#define QB_ANALYTICS_RECORD(Name, ...)                                                                                 \
    std::string ToJson() const                                                                                         \
    {                                                                                                                  \
        return Parameter::ToJson(#__VA_ARGS__, {__VA_ARGS__});                                                         \
    }                                                                                                                  \
    void ToJson(std::string& text) const                                                                               \
    {                                                                                                                  \
        Parameter::ToJson(#__VA_ARGS__, {__VA_ARGS__}, text);                                                          \
    }                                                                                                                  \
    static constexpr std::string_view eventName = #Name
