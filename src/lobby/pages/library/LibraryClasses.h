#pragma once

// The library's classes in layouts: its page and windows with their row views.
namespace LibraryClasses {
void Register();
}
