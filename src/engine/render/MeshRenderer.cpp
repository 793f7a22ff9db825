/*
 * Keeps the engine-wide active list in step with which mesh renderers are enabled, and that list
 * is what drawing walks.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Global.h"
#include "engine/scene/ActiveList.h"

namespace qb {

void MeshRenderer::OnEnable()
{
    Global<ActiveList<MeshRenderer>>().Add(*this);
}

void MeshRenderer::OnDisable()
{
    Global<ActiveList<MeshRenderer>>().Remove(*this);
}

} // namespace qb
