// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "RegistryStore.h"

namespace tinqua::platform {

namespace {
RegistryStore* replacement = nullptr;
}

RegistryStore& RegistryStore::instance() {
    if (replacement)
        return *replacement;
    return systemRegistryStore();
}

void RegistryStore::setInstance(RegistryStore* store) {
    replacement = store;
}

} // namespace tinqua::platform
