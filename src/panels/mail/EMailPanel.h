#pragma once

#include "core/data/EMailResult.h"
#include "ui/popup/Panel.h"

namespace qb {

// One row of the mailbox.
class EMailItem final : public Component {
public:
    void InitData(const EMailResult& mail);

    Event<EMailResult> ClickEvent;

private:
    void OnCreate() override;

    EMailResult result;
};

// The mailbox. A tap on a row opens that mail on top of it, and the list is made anew when the mail is closed.
class EMailPanel final : public Panel {
public:
    void OnOverlayClick() override { ClosePanel(); }

private:
    void Init() override { UpdateList(); }
    void OnSubPanelClose(Panel&) override { UpdateList(); }
    void UpdateList();
    void ClearList();
    void OnItemClick(const EMailResult& mail) const { OpenSubPanel(PanelType::EMailContentPanel, mail); }

    std::vector<Ref<GameObject>> items;
};

} // namespace qb
