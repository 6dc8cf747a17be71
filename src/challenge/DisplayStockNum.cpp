/*
 * Lays out a row of marks for the remaining serves, or shows the endless mark in its place.
 * SetStockNum builds the row anew and must run before UpdateStockNum, which just shows or hides
 * marks already made.
 */
#include "challenge/DisplayStockNum.h"

#include "challenge/ChallengeData.h"
#include "frame/PlacementExtensions.h"

namespace brisken {

void DisplayStockNum::SetStockNum(int _stockNum, bool _endless) {
    for (const Node& mark : stockMarkList) {
        // The root survives the rebuild, as the new marks are cloned from it.
        if (mark != stockMarkRoot) mark.Destroy();
    }
    stockMarkList.clear();
    isEndlessStock = _stockNum == ChallengeData::ENDLESS_STOCK_NUM || _endless;
    endlessMark.SetActive(isEndlessStock);
    if (isEndlessStock || _stockNum < 2) {
        stockMarkRoot.SetActive(false);
        return;
    }

    stockMarkRoot.SetActive(true);
    SetLocalPositionX(stockMarkRoot, 0);
    stockMarkList.push_back(stockMarkRoot);
    // The root is the first mark, so a stock of 4 makes two copies, at local x -58 and -116: three
    // marks in all.
    for (int i = 1; i < _stockNum - 1; ++i) {
        const Node mark = stockMarkRoot.Clone();
        mark.SetPosition(stockMarkList.back().Position());
        AddLocalPositionX(mark, POS_CORR);
        stockMarkList.push_back(mark);
    }
}

void DisplayStockNum::UpdateStockNum(int _stockNum) {
    if (isEndlessStock || stockMarkList.empty()) return;
    // With 2 serves left just the root still shows; with 1 the row is blank.
    for (int i = 0; i < std::ssize(stockMarkList); ++i) stockMarkList[i].SetActive(i < _stockNum - 1);
}

}  // namespace brisken
