#pragma once

#include "engine/scene/Prefab.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"

#include <functional>

namespace qb {

// Fills the vertical ScrollView on its object with rows of any height, of which only those in or near the view exist.
// A row that scrolls away is hidden, and handed out again for another position that needs the same template.
class RecyclingList final : public Copyable<RecyclingList, UiComponent> {
public:
    // Gets a row from NewItem, fills it for the position and returns it; with null the position stays empty.
    using RowBuilder = std::function<GameObject*(RecyclingList& list, int index)>;

    RecyclingList() = default;
    // A copy is started anew by its owner.
    RecyclingList(const RecyclingList& original);

    // The name of a row's template is looked up below this resource path.
    std::string templateFolder;
    float spacing = 0;
    Insets padding;

    // Shows `count` rows from the top, in place of any before.
    void Start(int count, RowBuilder rowBuilder);
    // For the row builder. Throws when there is no such template.
    GameObject& NewItem(std::string_view templateName);
    // The row at the position, or null while it is out of view.
    GameObject* ItemAt(int index) const;

    void LateUpdate() override;

private:
    struct Row {
        Ref<RectTransform> item;
        // Known from the first time that it is built; 0 for an empty position.
        std::optional<float> height;
    };

    struct Item {
        std::string templateName;
        Ref<GameObject> object;
        bool inUse = false;
    };

    void OnCreate() override;
    void Build(int index);
    void Recycle(Row& row);
    void ReleaseUnused();
    RectTransform& Content() const { return *GetObject().Get<ScrollView>().content; }

    RowBuilder builder;
    std::vector<Row> rows;
    std::vector<Item> items;
};

} // namespace qb
