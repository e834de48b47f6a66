#pragma once

#include "sectionactions.h"

// The section routines of the program, as the section catalog offers them.
class CatalogSectionActions final : public SectionActions
{
public:
    // Hands the list editors to the section routines that run them.
    CatalogSectionActions();

    bool has(SectionId id) const override;
    std::unique_ptr<PageScope> pageScope() override;
    void load(SectionId id, QWidget *window, ConfigState &state) override;
    void loadWithoutPage(SectionId id, ConfigState &state) override;
    bool save(SectionId id, QWidget *window, ConfigState &state, QString *error) override;
    PageSaveResult savePage(
        const QVector<SectionId> &ids, QWidget *window, ConfigState &state) override;
};
