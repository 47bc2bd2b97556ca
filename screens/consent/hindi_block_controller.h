#pragma once

#include <string>

#include "engine/canvas/label.h"

namespace Hometide {

/// The Hindi description. The company's name has a label of its own, because a legacy Hindi font would draw
/// its Latin letters as Devanagari.
class HindiBlockController : public Component {
public:
  struct Block {
    Handle<Object> root;
    Handle<Label> beforeName, name, afterName;
  };

  Block shortCompanyNameBlock;  ///< The name ends the first line.
  Block longCompanyNameBlock;   ///< The name takes a line of its own.

  void SetDescription(const std::string& beforeName, const std::string& afterName);
  /// Shows the block that suits the name's length.
  void SetCompanyName(const std::string& companyName);
};

}  // namespace Hometide
