#include "field/FIELD_BASE.h"

void FIELD_BASE::createEnemy(int /*areaNoTemp*/) {}
