#pragma once

#include "masterdata/MasterEnums.h"

class IGameStatusProvider;

// The information view a picker or shop shows beside its list: one entity of kind T. Every information
// panel of the lobby is one.
template <class T> class IEntityInformationPanel {
public:
    virtual ~IEntityInformationPanel() = default;
    // Prepares the view; it shows nothing until Set.
    virtual void Initialize(int level) = 0;
    virtual void Set(const IGameStatusProvider* status, const T& data, int level,
                     MasterDifficultyType difficulty) = 0;
};
