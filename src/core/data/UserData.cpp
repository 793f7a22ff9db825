/*
 * Turns the save record into JSON text and back through the shared mapper, each Parse allocating a
 * new record.
 */
#include "core/data/UserData.h"

#include "engine/json/JsonMapper.h"

namespace qb {

std::shared_ptr<UserData> UserData::Parse(std::string_view text)
{
    return std::make_shared<UserData>(FromJson<UserData>(text));
}

std::string UserData::ToJson() const
{
    return qb::ToJson(*this);
}

void UserData::ToJson(std::string& text) const
{
    qb::ToJson(*this, text);
}

} // namespace qb
