#pragma once

#include "engine/reactive/Reactive.h"
#include "engine/ui/ScrollView.h"

namespace qb {

// Makes the sideways ScrollView of its object come to rest on whole pages, each in the middle of the view.
class PageScroll final : public Copyable<PageScroll, UiComponent> {
public:
    explicit PageScroll(float pageWidth = 720, int count = 10) : pageWidth(pageWidth), count(count) {}

    int GetPageIndex(float position) const;
    float GetPagePos(int index) const { return begin + pageWidth * static_cast<float>(index); }
    float end() const { return GetPagePos(count - 1); }
    // Also while the view glides on after a drag.
    bool IsDragging() const { return dragging; }

    void Update() override;

    // Setting it slides the view to that page.
    Reactive<int> Index;
    float begin = 0;
    float pageWidth;
    int count;
    // The speed below which a gliding view turns to its page.
    float stopThreshold = 500;

private:
    void OnStart() override;
    void MoveContent(float x) const;

    Ref<ScrollView> scrollView;
    bool dragging = false;
};

} // namespace qb
