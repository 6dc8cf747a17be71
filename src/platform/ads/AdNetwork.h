#pragma once

#include <functional>
#include <vector>

namespace brisken {

// Base of the local stand-ins for a phone's ad networks. They contact nobody and, like real ones, answer on a later
// frame. They hold state only; the views in promotion/phone draw it.
class AdNetwork {
public:
    // Unready leaves requests unanswered; Failing answers them with a failure.
    enum class Condition { Working, Unready, Failing };

    Condition condition = Condition::Working;

    void DeliverAnswers();

protected:
    bool IsWorking() const { return condition == Condition::Working; }
    void Later(std::function<void()> answer) { answers.push_back(std::move(answer)); }
    // Answers with one or the other, or not at all, by the condition at that time.
    void Request(std::function<void()> succeed, std::function<void()> fail = {});

private:
    std::vector<std::function<void()>> answers;
};

}  // namespace brisken
