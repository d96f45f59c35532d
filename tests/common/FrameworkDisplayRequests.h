#pragma once

// Requests on the framework's own display connection, from a file of their own: the X headers
// they need clash with the names of the test framework and of the helpers.
namespace tsbtest
{
// Asks the display about a window that does not exist and waits for the answer, which is an
// error (BadWindow). False when the framework has no display connection.
bool askTheFrameworksDisplayAboutNoWindow();
} // namespace tsbtest
