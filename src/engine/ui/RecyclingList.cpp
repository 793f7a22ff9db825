/*
 * Shows a long list with few objects. LateUpdate walks the rows from the top, adding up their
 * heights, builds those near the view through the builder, and takes the objects from those that
 * have left it. `items` is the pool of objects, and which of them are in use is worked out from
 * `rows` by ReleaseUnused.
 */
#include "engine/ui/RecyclingList.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace qb {
namespace {

// Rows are kept this far beyond both ends of the view.
constexpr float margin = 200;
// Stands in for the height of a row that has never been built.
constexpr float guessedHeight = 200;

} // namespace

// The rows and the builder are not copied, so OnCreate finds none of the copied items in use and
// hides them all.
RecyclingList::RecyclingList(const RecyclingList& original)
    : Copyable(original), templateFolder(original.templateFolder), spacing(original.spacing), padding(original.padding),
      items(original.items)
{
}

void RecyclingList::OnCreate()
{
    ReleaseUnused();
}

void RecyclingList::Start(int count, RowBuilder rowBuilder)
{
    rows.assign(std::max(count, 0), {});
    builder = std::move(rowBuilder);
    ReleaseUnused();
    GetObject().Get<ScrollView>().ScrollTo(0);
    LateUpdate();
}

GameObject& RecyclingList::NewItem(std::string_view templateName)
{
    auto item = std::ranges::find_if(
        items, [&](const Item& each) { return !each.inUse && each.object && each.templateName == templateName; });
    if (item == items.end()) {
        Node node = Prefab::Load(templateFolder + '/' + std::string(templateName)).Build();
        auto& rect = node->Get<RectTransform>();
        // With the pivot and the anchors on the top edge, a row's shift is minus its distance from
        // the top of the content.
        rect.SetPivot({0.5f, 1});
        rect.SetAnchors({rect.FollowsContent(0) ? 0 : 0.5f, 1}, {rect.FollowsContent(0) ? 1 : 0.5f, 1});
        // SetAnchors has ended the following of the content by now, so the anchor tells which rows
        // stretch and need the side padding.
        if (rect.AnchorMin().x == 0)
            rect.SetOffsets({padding.left, rect.OffsetMin().y}, {-padding.right, rect.OffsetMax().y});
        GameObject& made = Instantiate(std::move(node), &Content().GetObject());
        item = items.insert(items.end(), {std::string(templateName), made});
    }
    // Keeps a second call in the same builder from getting this object again.
    item->inUse = true;
    item->object->SetActive(true);
    return *item->object;
}

GameObject* RecyclingList::ItemAt(int index) const
{
    const RectTransform* item = rows.at(index).item.Get();
    return item ? &item->GetObject() : nullptr;
}

void RecyclingList::LateUpdate()
{
    // Scrolled by 1000 with a view 800 high, the range runs from 800 to 2000.
    const float viewTop = GetObject().Get<ScrollView>().Scrolled() - margin;
    const float viewBottom = viewTop + GetRect().Height() + 2 * margin;
    const auto inView = [&](float top, float height) { return top < viewBottom && top + height > viewTop; };

    // First, so that a jump backwards finds the rows that it has left behind.
    for (Row& row : rows)
        if (row.item && !inView(-row.item->Shift().y, row.item->Height()))
            Recycle(row);

    float top = padding.top;
    for (int index = 0; index < std::ssize(rows); ++index) {
        // A height of 0 marks a position that stays empty. It is not built again, and takes no
        // spacing either.
        Row& row = rows[index];
        // A row that was jumped over is built too, as its height decides where the rest are.
        if (!row.item && row.height != 0.f && (row.height ? inView(top, *row.height) : top < viewBottom))
            Build(index);
        if (row.item) {
            row.height = row.item->Height();
            row.item->SetShift({row.item->Shift().x, -top});
            if (!inView(top, *row.height))
                Recycle(row);
        }
        if (row.height != 0.f)
            top += row.height.value_or(guessedHeight) + spacing;
    }

    // The last row has added a spacing too many. Two rows of 100 with spacing 10 and padding 20
    // bring `top` to 240, and the height to 230 + 20 = 250. Without rows only the padding is left.
    const float height = std::max(top - spacing, padding.top) + padding.bottom;
    if (height != Content().PreferredHeight(0))
        Content().SetHeight(height);
}

void RecyclingList::Build(int index)
{
    // Set before the builder runs, so that a position for which it returns null is not asked for
    // again until the next Start.
    rows[index].height = 0;
    Guard("list row", [&] {
        if (const GameObject* object = builder(*this, index))
            rows[index].item = object->Get<RectTransform>();
    });
    // Objects that the builder took but did not return go back to the pool.
    ReleaseUnused();
}

void RecyclingList::Recycle(Row& row)
{
    row.item = nullptr;
    ReleaseUnused();
}

void RecyclingList::ReleaseUnused()
{
    // Entries whose object is gone must go first, as the loop below uses each object unchecked.
    std::erase_if(items, [](const Item& item) { return !item.object; });
    for (Item& item : items) {
        item.inUse = std::ranges::any_of(
            rows, [&](const Row& row) { return row.item && &row.item->GetObject() == item.object.Get(); });
        if (!item.inUse)
            item.object->SetActive(false);
    }
}

} // namespace qb
