#pragma once

#include <QIcon>

// The toolbar pictures, read from the resource folder on first use and kept for the process.
// A picture that cannot be read gives a null icon, and the next call tries again.
QIcon toolbarCalc();
QIcon toolbarFood();
