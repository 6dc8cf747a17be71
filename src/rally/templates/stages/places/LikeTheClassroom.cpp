/*
 * Derives eleven places from Classroom(), changing just the id and the desk. Classroom() returns
 * by value, so these edits touch a private copy, and the name, recipe, patterns and flags stay
 * those of the classroom.
 */
#include "rally/templates/stages/places/Places.h"
namespace brisken::stages {
Place ScienceRoom() {
    auto p = Classroom();
    p.id = "science";
    // The remainder keeps the number within 0 to 3 before the cast, which an enum needs because an
    // int does not convert to it by itself. Further down, 5 gives 1 and 8 gives 0.
    p.desk = DeskType(1 % 4);
    return p;
}
Place CraftRoom() {
    auto p = Classroom();
    p.id = "craft";
    p.desk = DeskType(2 % 4);
    return p;
}
Place Gym() {
    auto p = Classroom();
    p.id = "gym";
    p.desk = DeskType(3 % 4);
    return p;
}
Place Schoolyard() {
    auto p = Classroom();
    p.id = "schoolyard";
    p.desk = DeskType(4 % 4);
    return p;
}
Place Railway() {
    auto p = Classroom();
    p.id = "railway";
    p.desk = DeskType(5 % 4);
    return p;
}
Place Beach() {
    auto p = Classroom();
    p.id = "beach";
    p.desk = DeskType(6 % 4);
    return p;
}
Place Festival() {
    auto p = Classroom();
    p.id = "festival";
    p.desk = DeskType(7 % 4);
    return p;
}
Place Moon() {
    auto p = Classroom();
    p.id = "moon";
    p.desk = DeskType(8 % 4);
    return p;
}
Place MusicRoom() {
    auto p = Classroom();
    p.id = "music";
    p.desk = DeskType(9 % 4);
    return p;
}
Place HotSpring() {
    auto p = Classroom();
    p.id = "hotspring";
    p.desk = DeskType(10 % 4);
    return p;
}
Place Aquarium() {
    auto p = Classroom();
    p.id = "aquarium";
    p.desk = DeskType(11 % 4);
    return p;
}
}  // namespace brisken::stages
