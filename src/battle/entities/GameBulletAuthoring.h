#pragma once

#include <string>

#include <nlohmann/json.hpp>

class GameBullet;

// A bullet template's authored values, read from the parameters of its "GameBullet" component in the
// bundled templates: its kind by name ("Guided", "PointLaser", ...), timings, hit shape, curves (keys
// with from and to), the laser width and trajectory as min-max curves, and its sounds. Absent values
// keep those of a new bullet; the parts it points at are its children named "Display", "Selector",
// "FxFire", "FxHit", "LaserStart" and "LaserEnd", and its line renderers.
class GameBulletAuthoring {
public:
    // False, with the reason naming the key, when the parameters are not a bullet's; nothing changes then.
    static bool Read(const nlohmann::ordered_json& params, GameBullet& bullet, std::string* error = nullptr);
    // Points the bullet at its named children, where the template left them unset.
    static void FindParts(GameBullet& bullet);
};
