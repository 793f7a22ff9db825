/*
 * Shows unloading progress on a slider, whose object is switched on and off, and finally releases
 * the whole bar to the pool.
 */
#include "logistics/scene/ProgressBar.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPool.h"
#include "engine/ui/Slider.h"

namespace qb {

bool ProgressBar::IsShow() const
{
    return productProgress->GetObject().IsActiveSelf();
}

void ProgressBar::ShowProgress()
{
    productProgress->GetObject().SetActive(true);
    // A reused bar may still hold its last value, so it starts again from 0.
    UpdateProgress(0);
}

void ProgressBar::UpdateProgress(float value)
{
    productProgress->SetValue(value);
}

void ProgressBar::HideProgress()
{
    productProgress->GetObject().SetActive(false);
}

void ProgressBar::Destory()
{
    ObjectPool::Release(GetObject());
}

} // namespace qb
