#pragma once

// The armory's classes in layouts: its page, the weapon and war-drone tabs.
namespace ArmoryClasses {
void Register();
}
