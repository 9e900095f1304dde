#pragma once

// The screen size lives with the screen framework, where feature screens reach it.
#include "ui/AppScreen.h"
