// The folder in the user's profile where the driver keeps that user's files for one printer model: user-defined
// papers, presets, overlays and recorded jobs.
#pragma once

#include "common/model/model_data.h"

#include <string>

namespace kt {

/// The user's application-data folder (LocalLow from Vista on, so that sandboxed applications can print), with a
/// trailing backslash.
std::wstring GetUserDataFolder();

/// `GetUserDataFolder` followed by the model's vendor, model and product folders, with a trailing backslash. Names
/// that the model does not give are left out. Empty when the path would not fit MAX_PATH. The folder may not exist yet.
std::wstring ResolveUserDataFolder(const MODEL_BINDING& binding);

/// Where file dialogs start.
std::wstring GetMyDocumentsPath();

} // namespace kt
