#pragma once
#include <memory>
#include <string>

#include "engine/display/objects.hpp"

namespace zorelle {

// Small builders for the objects every screen makes, placed by their centre unless said.

std::shared_ptr<engine::Image> addImage(engine::Group& g, const std::string& name,
                                        const std::string& file, double cx, double cy, double w,
                                        double h, double alpha = 1);

std::shared_ptr<engine::Text> addText(engine::Group& g, const std::string& name,
                                      const std::string& text, double cx, double cy,
                                      const char* font, double size, engine::Color color);

/// A button laid out by its left and top edges.
std::shared_ptr<engine::ImageButton> addButton(engine::Group& g, const std::string& name,
                                               const std::string& file, double left, double top,
                                               double w, double h,
                                               engine::ImageButton::Handler handler);

std::shared_ptr<engine::RoundedRect> addRoundedRect(engine::Group& g, const std::string& name,
                                                    double cx, double cy, double w, double h,
                                                    double radius, engine::Color fill,
                                                    double alpha = 1);

std::shared_ptr<engine::TextBox> addTextBox(engine::Group& g, const std::string& name,
                                            const std::string& text, double cx, double cy,
                                            double width, const char* font, double size,
                                            engine::Color color);

/// Gives an object the role and name a screen reader presents, and the label of the group it
/// is presented in (none: no group).
void describe(engine::Node& n, engine::Role role, std::string name, std::string group = {});

/// A handler that runs down on a touch-down and release on a release over the button (either
/// may be empty); moves and cancelled touches do nothing.
engine::ImageButton::Handler onPhases(std::function<void()> down, std::function<void()> release);

}  // namespace zorelle
