/*
 * Asks each SDK behaviour for its instance, as the first such call is what creates it.
 */
#include "services/InitSDK.h"

#include "services/YarrowinAccountBehaviour.h"
#include "services/YarrowinHelpShiftBehaviour.h"
#include "services/YarrowinSDKBehaviour.h"

namespace qb {

void InitSDK()
{
    YarrowinSDKBehaviour::Instance();
    YarrowinAccountBehaviour::Instance();
    YarrowinHelpShiftBehaviour::Instance();
}

} // namespace qb
