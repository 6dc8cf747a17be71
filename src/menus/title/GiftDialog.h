#pragma once

#include "frame/SimpleDialogBase.h"

namespace brisken {

// Announces a gift that has been paid. It opens by itself and destroys itself once closed.
class GiftDialog : public SimpleDialogBase {
public:
    void ClickCloseGift();

    void OnStart() override;
};

}  // namespace brisken
