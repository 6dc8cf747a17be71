/*
 * Gives the desk stages their registration calls, one to a family of templates.
 */
#pragma once

namespace brisken::stages {

void RegisterDesks();
void RegisterNets();
void RegisterAccessories();
void RegisterGraffiti();

}  // namespace brisken::stages
