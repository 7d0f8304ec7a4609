#pragma once

#include <QString>

#include <optional>

// The folder holding the pictures installed with the program: "resources" beside the
// executable in a build, "share/brevanto/resources" beside its bin folder once installed.
std::optional<QString> resource_dir();
