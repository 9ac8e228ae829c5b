#pragma once
// The screens' work areas as Qt reports them.

#include "app/toolkit/IWorkArea.h"

namespace zelvo {

Ref<IWorkArea> MakeScreenWorkArea();

}  // namespace zelvo
