// A marker on tile templates, with no fields and no behaviour of its own: it tags the part
// of a tile that the preview's connection outlines belong to.
#pragma once

#include "Runtime/Scene/Component.h"

class PreviewConnectionOutline : public Runtime::Component {};
