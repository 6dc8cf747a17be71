#pragma once

#include "frame/SingletonCustom.h"

namespace brisken {

// Asks for a rating in the store after some results, taking turns with the LINE-friend prompt.
class ReviewDialog : public SingletonCustom<ReviewDialog> {
public:
    // One opportunity for either prompt.
    static void Show();
    static void ShowDialog();
    static bool IsOpen();  // either prompt

    // Advances the counter that both prompts share; true when it is the turn of the one that asks.
    static bool CountOpportunity();

    void OpenStore();
    void ReviewLater();

    void OnUpdate() override;

private:
    bool isOpen = false;
};

}  // namespace brisken
