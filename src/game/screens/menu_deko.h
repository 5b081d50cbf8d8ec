#pragma once
// The menu landscape's life: buried skeletons, ground decoration, people and animals walking
// about, and birds bobbing over the title.
#include "art/images/menu_landscape.h"
#include "game/core/actor.h"

namespace borvash {

class skeleton_menu : public actor {
  public:
    void create() override;
    void collide_skeleton(skeleton_menu& other);
};

class dekomenu : public actor {
  public:
    void create() override;
};

class menu_person1 : public actor {
  public:
    art::menu_role role = art::menu_role::person;  // or an animal
    void create() override;
    void timer(int n) override;
    void step() override;

  private:
    void decide();
};

class menu_bird1 : public actor {
  public:
    double fly = 0;  // 0 rising, 1 sinking
    double bob = 0;  // the bobbing speed, from 0 at each turn
    void create() override;
    void step() override;
};

// Fills the landscape: four skeletons, two birds, then the ground dressing along the surface.
void menu_decorations(game& g);
// Puts the theme's pictures of the moment on everything already standing in the landscape,
// where it stands.
void redress_decorations(game& g);

}  // namespace borvash
