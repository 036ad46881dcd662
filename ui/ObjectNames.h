#pragma once

namespace murmurine::objectName {

// The object names the windows and their controls carry: tests, benchmarks
// and accessibility clients find a control by its name, so each name is
// fixed here and used nowhere else.

// The main window and its controls.
inline constexpr char mainWindow[] = "Form1";
inline constexpr char scrambleCaption[] = "Label2";
inline constexpr char scrambleButton[] = "Go";
inline constexpr char sayingBox[] = "Mbox";
inline constexpr char generateButton[] = "Command1";
inline constexpr char copyButton[] = "Copyit";
inline constexpr char aboutButton[] = "about";
inline constexpr char exitButton[] = "Exitme";

// The About window and its controls.
inline constexpr char aboutWindow[] = "AboutProgram";
inline constexpr char okButton[] = "Command1";
inline constexpr char aboutText[] = "Label1";
inline constexpr char aboutPicture[] = "Image1";

} // namespace murmurine::objectName
