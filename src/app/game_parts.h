// What the game brings to the framework's start: its settings, its modules in their order, its sheets and its models.
#pragma once

namespace pemmle {

/// Hands the game's parts to `AppEngine`. The program does this before its first scene, and so does a test that
/// starts the game with its real modules.
void InstallGameParts();

/// Makes the data models that every start begins with, in their order, and starts user tracking.
void MakeDataModels();

}  // namespace pemmle
