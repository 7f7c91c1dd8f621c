#pragma once

#include "content/models/Site.h"

/// What is built only once, and steered by. Buildings stand behind their site; towers are centred on it.
namespace forecourt::props {

/// 14 m by 10 m, under a clock tower.
void TownHall(const Site& site);
/// 9 m by 21 m, with its steeple in front.
void Church(const Site& site);
void WaterTower(const Site& site);
void Windmill(const Site& site);
/// 3.6 m in radius.
void Fountain(const Site& site);
/// 4 m in radius.
void Bandstand(const Site& site);

}  // namespace forecourt::props
