#pragma once

// The lab's classes in layouts: the technology tree, the rocket rows, the skin window and the lab's
// popups and page.
namespace LabClasses {
void Register();
}
