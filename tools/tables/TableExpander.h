#pragma once

#include "tables/Formula.h"

#include <functional>

namespace qb::tables {

// Turns the source of a table into the plain JSON that the game reads, by working out its formulas, loops and
// borrowings (see docs/tables.md). One expander serves one set of tables, and holds that set's parameters.
class TableExpander {
public:
    // Gives the source of the table that a "$from" names.
    using SourceReader = std::function<Json(const std::string& name)>;

    explicit TableExpander(SourceReader readSource) : readSource(std::move(readSource)) {}

    // Makes each member a name that formulas can use, the members after it among them.
    void Define(const Json& parameters);
    Json Expand(const Json& source);

private:
    Json ExpandText(const std::string& text) const;
    Json ExpandArray(const Json::Array& items);
    Json ExpandObject(const Json& source);
    Json ExpandLoop(const Json& loop);
    Json Borrow(const Json& origin);
    void Repeat(std::string_view ranges, const std::function<void()>& body);

    SourceReader readSource;
    Variables variables;
    size_t borrowDepth = 0;
};

// Merges objects member by member, at any depth; a member of null removes the one below it.
void LayOver(Json& base, const Json& top);

} // namespace qb::tables
