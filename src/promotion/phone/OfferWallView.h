/*
 * Declares the offer wall's view, whose rows are matched to the network's offers by index.
 */
#pragma once

#include <vector>

#include "promotion/phone/PhoneView.h"

namespace brisken {

class OfferWallView : public PhoneView {
public:
    struct Row {
        Node button, doneMark;
    };

    std::vector<Row> rows;

    void ClickOffer(int offer);

protected:
    void Refresh() override;
};

}  // namespace brisken
