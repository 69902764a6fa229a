#pragma once

// The expedition page and its operation carousel, for the layouts.
namespace ExpeditionClasses {
void Register();
}
