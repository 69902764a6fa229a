#pragma once

#include "foundation/UITransitionComponent.h"

// A pointing help bubble of the shell, shown beside a button of the battle page: a show/hide element
// that is hidden with Hide and then destroyed by whoever registered it.
class HelpBubble : public OrvAsset::UITransitionComponent {};
