#include "services/InitSDK.h"

#include "services/YarrowinAccountBehaviour.h"
#include "services/YarrowinSDKBehaviour.h"

namespace qb {

void InitSDK()
{
    YarrowinSDKBehaviour::Instance();
    YarrowinAccountBehaviour::Instance();
}

} // namespace qb
