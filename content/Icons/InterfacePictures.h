// The pictures of the interface, drawn by code into the picture atlas: the section icons
// (named as the sections' "icon"), tiles, the clock and its hand, the placement ring, the
// skip button, buttons and their symbols, medals, progress bars, panels, and one flag per
// offered language ("Flags/<asset name>", from the language's flag shapes). Most are white
// so that an image's colour tints them. Register once at start-up, before the atlas is built.
//   Content::InterfacePictures::Register();
#pragma once

namespace Content {

class InterfacePictures {
public:
    static void Register();
};

}  // namespace Content
