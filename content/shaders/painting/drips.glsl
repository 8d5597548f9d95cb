// The second target holds, in red, how long the paint of each pixel will go on running.
layout(location = 1) out vec4 timer;

const float kLongestRun = 4.0;  // seconds, for a red of 1
