#include "engine/ui/Toggle.h"
#include "frame/kit/Kit.h"

namespace brisken::kit {

Ref<TextField> InputField(Node, const InputFieldOptions&) {
    return {};
}

Ref<Toggle> ToggleButton(Node, const ToggleOptions&) {
    return {};
}

}  // namespace brisken::kit
