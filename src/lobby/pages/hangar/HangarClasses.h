#pragma once

// The hangar page and its tab panels, for the layouts.
namespace HangarClasses {
void Register();
}
