#pragma once

#include "generator/template_line.h"

namespace zarira::generator {

// The opening that the handlers acting only in browse mode share: in add, edit or
// query mode the page says "Data Editing" and does nothing else. The handler's own
// lines follow, inside the else branch.
const TemplateBlock& browseModeOnly();

}  // namespace zarira::generator
