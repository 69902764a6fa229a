#pragma once

#include <optional>

#include "masterdata/MasterEnums.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "playerdata/PlayerDataEnums.h"

class LocalizationText;

// Shows a list's stored sort key and steps it through its kind's cycle. The key is kept in the
// player's record and saved with its next save; the lists re-sort themselves after Change.
class SortButton : public platform::Component {
public:
    platform::Ref<LocalizationText> text;

    // The kind's stored key; none for a kind that keeps none (or without a player record).
    static std::optional<EntitySortingType> Stored(MasterElementType kind);

    void Refresh(MasterElementType kind);
    void Change(MasterElementType kind);

private:
    void RefreshText(EntitySortingType type);
};
