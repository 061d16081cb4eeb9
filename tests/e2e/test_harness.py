"""The harness itself: OpenGL drawn into a child window reaches the screen."""
import harness


class ChildWindowGl(harness.E2ETest):
    def test_gl_in_a_child_window_is_in_the_root_screenshot(self):
        proc = self.session.start(harness.GLCHILD, "20")
        def drawn():
            shot = self.session.screenshot()
            return tuple(shot[384, 512]) == (0, 255, 0) and tuple(shot[20, 20]) == (255, 0, 255)
        self.assertTrue(harness.wait_until(drawn, 20, step=0.5),
                        "the child window's GL (green on magenta) is not on the screen")
        self.session.stop(proc)


if __name__ == "__main__":
    harness.main()
