#pragma once

#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace brisken {

// Gathers captioned shots of the scene into a grid. It sizes the screen to one cell and brings its own 2D camera.
class ContactSheet {
public:
    ContactSheet(int columns, int cellWidth, int cellHeight);
    ~ContactSheet();
    ContactSheet(const ContactSheet&) = delete;
    ContactSheet& operator=(const ContactSheet&) = delete;

    // On Layer::Ui in the middle of the cell, one unit to a pixel.
    Node Overlay() const { return overlay; }

    // Fills the next cell with what the cameras see.
    void Shoot(std::string_view caption);
    // Throws std::runtime_error when the file cannot be written.
    void Save(const std::string& path) const;

private:
    int columns, cellWidth, cellHeight;
    Node overlay;
    std::vector<Image> cells;
};

// What the cameras see, drawn at twice the size and halved, so that its edges come out smooth. Throws
// std::runtime_error when the file cannot be written.
void SaveHalvedShot(const std::string& path);

}  // namespace brisken
