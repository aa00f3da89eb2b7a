// Placeholder until the start-up benchmark lands.
int main() { return 0; }
