#include "app/AppCenter.h"

namespace qb {

// At every load of a record. The order matters: each manager reads the record, the tables and those before it.
void AppCenter::StartManagers() {}

} // namespace qb
